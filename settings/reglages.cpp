/*
 * Moves the settings between the file's lines, the controls and a Treglages, driven row by row by
 * table_reglages. Loading goes from line to control and then from control to field, so the field
 * gets what the control accepted; saving goes from control to line and field. Integers take their
 * own path both ways: they are converted while loading or saving, and prendre_valeur leaves them
 * alone. After a load that stopped early, row positions link the count of rows read, the control
 * values noted then and the table, so all three must keep the same order.
 */
#include "settings/reglages.h"

#include <map>

namespace {

// Controls reduced to the values they would hold.
class Tcontroles_valeurs : public Tcontroles_reglages {
public:
    // A control not yet set reads as empty text, index 0 or unticked. charger_reglages relies on
    // this, since it reads an integer's field before filling it.
    std::string texte(std::string_view c) const override { return trouver(textes_, c, std::string()); }
    void definir_texte(std::string_view c, const std::string& t) override { textes_[std::string(c)] = t; }
    int index_radio(std::string_view c) const override { return trouver(radios_, c, 0); }
    void definir_index_radio(std::string_view c, int i) override { radios_[std::string(c)] = i; }
    bool coche(std::string_view c) const override { return trouver(cases_, c, false); }
    void definir_coche(std::string_view c, bool v) override { cases_[std::string(c)] = v; }

private:
    template <class V>
    static V trouver(const std::map<std::string, V, std::less<>>& m, std::string_view c, V defaut)
    {
        // The std::less<> comparator lets find take the string_view directly, without building a
        // std::string for each lookup.
        const auto it = m.find(c);
        return it == m.end() ? defaut : it->second;
    }
    std::map<std::string, std::string, std::less<>> textes_;
    std::map<std::string, int, std::less<>> radios_;
    std::map<std::string, bool, std::less<>> cases_;
};

}  // namespace

void prendre_valeur(const Tligne_reglage& ligne, const Tcontroles_reglages& controles, Treglages& reglages)
{
    // The kind must agree with the type of the row's field pointer: texte, nombre and coche use
    // std::get, which throws std::bad_variant_access on a mismatch.
    switch (ligne.genre) {
    case Tgenre_reglage::legende:
    case Tgenre_reglage::texte: ligne.texte(reglages) = controles.texte(ligne.controle); break;
    case Tgenre_reglage::entier: break;  // taken when the settings are saved
    case Tgenre_reglage::radio: ligne.nombre(reglages) = controles.index_radio(ligne.controle); break;
    case Tgenre_reglage::booleen: ligne.coche(reglages) = controles.coche(ligne.controle); break;
    }
}

void charger_reglages(const Tliste_prm& liste, Tcontroles_reglages& controles, Treglages& reglages,
                      std::size_t* lues)
{
    // Each row is counted only once it is finished, so after an exception the count is the index
    // of the row that failed. If dt2_a holds a bad number, the five rows before it are done and
    // lues stays at 5.
    if (lues) *lues = 0;
    for (const auto& ligne : table_reglages()) {
        switch (ligne.genre) {
        case Tgenre_reglage::legende:
        case Tgenre_reglage::texte:
            controles.definir_texte(ligne.controle, lire_valeur(liste, ligne.cle, ligne.defaut));
            break;
        case Tgenre_reglage::entier: {
            // The reader works on a copy of the field's text. If the conversion raises, neither
            // the control nor the variable of this row has been touched.
            std::string champ = controles.texte(ligne.controle);
            const int32_t v = lire_entier_edit(liste, ligne.cle, ligne.defaut, champ);
            controles.definir_texte(ligne.controle, champ);
            ligne.nombre(reglages) = v;
            if (lues) ++*lues;
            // The value is already stored and counted, and prendre_valeur would do nothing for an
            // integer.
            continue;
        }
        case Tgenre_reglage::radio:
            controles.definir_index_radio(ligne.controle, lire_entier(liste, ligne.cle, ligne.defaut));
            break;
        case Tgenre_reglage::booleen:
            controles.definir_coche(ligne.controle, lire_booleen(liste, ligne.cle, ligne.defaut));
            break;
        }
        prendre_valeur(ligne, controles, reglages);
        if (lues) ++*lues;
    }
}

Treglages reglages_du_fichier(const Tliste_prm& liste)
{
    // Throwaway controls let the look ahead use the same loading path as the window, with the same
    // defaults and conversions.
    Tcontroles_valeurs controles;
    Treglages reglages;
    charger_reglages(liste, controles, reglages);
    return reglages;
}

std::vector<std::string> valeurs_des_controles(const Tcontroles_reglages& controles)
{
    // Every kind adds exactly one entry, so entry i belongs to table row i. lignes_reglages
    // compares two such lists by index to find what the user changed.
    std::vector<std::string> valeurs;
    for (const auto& ligne : table_reglages()) {
        switch (ligne.genre) {
        case Tgenre_reglage::legende:
        case Tgenre_reglage::texte:
        // The integer's text is taken without conversion, so a field holding a bad number can
        // still be compared.
        case Tgenre_reglage::entier: valeurs.push_back(controles.texte(ligne.controle)); break;
        case Tgenre_reglage::radio: valeurs.push_back(std::to_string(controles.index_radio(ligne.controle))); break;
        case Tgenre_reglage::booleen: valeurs.push_back(controles.coche(ligne.controle) ? "true" : "false"); break;
        }
    }
    return valeurs;
}

Tliste_prm lignes_reglages(const Tcontroles_reglages& controles, Treglages& reglages,
                           const Tchargement_partiel* partiel)
{
    Tliste_prm liste;
    // Left empty for an ordinary save; the test in the loop checks partiel first, so it is not
    // indexed then.
    const std::vector<std::string> maintenant =
        partiel ? valeurs_des_controles(controles) : std::vector<std::string>{};
    const auto table = table_reglages();
    for (std::size_t i = 0; i < table.size(); ++i) {
        const auto& ligne = table[i];
        // Never read, and left alone since: the file keeps what it said.
        if (partiel && i >= partiel->lues && i < partiel->valeurs_apres.size() &&
            maintenant[i] == partiel->valeurs_apres[i]) {
            // The stored value goes out as text whatever the row's kind. An untouched integer row
            // that stopped the load is therefore kept as it was rather than converted, which would
            // raise again. Its field in reglages is not updated. A key without a value in the file
            // gets its default.
            ecrire_texte(liste, ligne.cle, lire_valeur(partiel->stockees, ligne.cle, ligne.defaut));
            continue;
        }
        switch (ligne.genre) {
        case Tgenre_reglage::legende:
            ecrire_label(liste, ligne.cle, controles.texte(ligne.controle));
            break;
        case Tgenre_reglage::texte:
            ecrire_texte(liste, ligne.cle, controles.texte(ligne.controle));
            break;
        case Tgenre_reglage::entier:
            // Converts, stores into reglages and adds the line in one call, hence the continue. If
            // it raises, the list built so far is lost and the caller gets no lines to write,
            // though the fields of earlier rows have already changed.
            ecrire_entier_edit(liste, ligne.cle, controles.texte(ligne.controle), ligne.nombre(reglages));
            continue;
        case Tgenre_reglage::radio:
            ecrire_radio(liste, ligne.cle, controles.index_radio(ligne.controle));
            break;
        case Tgenre_reglage::booleen:
            ecrire_case(liste, ligne.cle, controles.coche(ligne.controle));
            break;
        }
        prendre_valeur(ligne, controles, reglages);
    }
    return liste;
}
