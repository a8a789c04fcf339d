/*
 * Runs the modal folder chooser and turns its outcome into a Trepertoire_choisi, behind a
 * replaceable pointer. dialogue_repertoire() hands out the installed chooser, or else the Qt one,
 * which builds a fresh window for each request. That window's accept() creates a missing folder
 * before the dialog may close; a failure there is stored, then rethrown once exec() has returned.
 */
#include "platform/dialogue_repertoire_qt.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include "platform/cp1252.h"
#include "platform/erreurs.h"
#include "platform/messagerie.h"
#include "platform/texte_qt.h"

namespace {

class Tdialogue_repertoire_qt : public Tdialogue_repertoire {
public:
    Trepertoire_choisi choisir_repertoire() override
    {
        Tfenetre_choix_repertoire fenetre(QApplication::activeWindow());
        const bool accepte = fenetre.exec() == QDialog::Accepted;
        // Tested before the result: a failed creation ends in reject(), which would otherwise pass
        // for a cancelled choice.
        if (fenetre.erreur()) std::rethrow_exception(fenetre.erreur());
        if (!accepte || fenetre.selectedFiles().isEmpty()) return {};
        return repertoire_choisi(fenetre.selectedFiles().first());
    }
};

Tdialogue_repertoire_qt& dialogue_qt()
{
    static Tdialogue_repertoire_qt d;
    return d;
}

Tdialogue_repertoire* installe = nullptr;

}  // namespace

Tdialogue_repertoire& dialogue_repertoire()
{
    return installe ? *installe : dialogue_qt();
}

Tdialogue_repertoire* definir_dialogue_repertoire(Tdialogue_repertoire* d)
{
    Tdialogue_repertoire* precedent = installe;
    installe = d;
    return precedent;
}

Trepertoire_choisi repertoire_choisi(const QString& chemin)
{
    const QString natif = QDir::toNativeSeparators(chemin);
    if (auto texte = utf8_vers_cp1252(natif.toStdString()))
        return {Trepertoire_choisi::Tresultat::choisi, std::move(*texte)};
    // A folder named "Łukasz" ends here, since Ł has no Windows-1252 code; "été" takes the return
    // above.
    return {Trepertoire_choisi::Tresultat::non_representable, cp1252_depuis_qt(natif)};
}

Tfenetre_choix_repertoire::Tfenetre_choix_repertoire(QWidget* parent) : QFileDialog(parent)
{
    setWindowTitle(QString::fromUtf8("Choix d'un répertoire"));
    setFileMode(QFileDialog::Directory);
    // Qt's own dialog, whatever the desktop: only it lets a missing folder through to accept().
    setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
}

void Tfenetre_choix_repertoire::accept()
{
    const QStringList choisis = selectedFiles();
    if (choisis.isEmpty()) return;
    const QString chemin = choisis.first();
    if (!QFileInfo::exists(chemin)) {
        const std::string montre = cp1252_depuis_qt(QDir::toNativeSeparators(chemin));
        // The literal is split after \xE9 to keep the e of "er" out of the hex escape.
        if (!messagerie().confirmer("Le r\xE9pertoire suivant n'existe pas :\n\n" + montre + "\n\nLe cr\xE9" "er ?")) return;
        if (!QDir().mkpath(chemin)) {
            // Stored rather than thrown: Qt does not support exceptions that leave a slot run by
            // its event loop.
            erreur_ = std::make_exception_ptr(erreur_lumen("Impossible de cr\xE9" "er le r\xE9pertoire " + montre));
            reject();
            return;
        }
    }
    QFileDialog::accept();
}
