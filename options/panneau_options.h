#pragma once
// The options panel of the show window: Panel1 (a one-row strip or the full
// panel), the advanced panel Panel3 and the screen-saver panel Panel2. The
// controls hold the settings (bound by their object names); the handlers here
// only mark settings as modified, paint the reinitialise alert and show or hide
// controls. Buttons that stand for keys are connected by the show window.
#include <QObject>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "options/geometrie_panneau.h"

class QCheckBox;
class QFileDialog;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;
class QWidget;
class Tgroupe_radio;
class Tprocessus;
class Thote_options;
class Tliste_cochee;
class Tpanneau_bouton;
class Tpanneau_renommage;
class Tpanneau_flottant;

class Tpanneau_options : public QObject {
    Q_OBJECT
public:
    // The panels are created hidden, as children of the show window; the two
    // lists and the year caption belong to the window.
    Tpanneau_options(QWidget* fenetre, Thote_options& hote, QListWidget* ListBox_passee, QListWidget* ListBox_rep,
                     QLabel* Label_an);
    ~Tpanneau_options() override;

    // --- layouts and the alert
    void afficher_petit_menu();
    void afficher_grand_menu();
    void alerte_reinit();
    void fin_alerte_reinit();
    // The names the last walk left out, under the root folders; nothing when 0.
    void afficher_noms_ignores(int64_t nb);

    // --- handlers of the panel's own controls
    void Button_avec_sans_optionClick();
    void RadioGroup_filtre_dateClick();
    void Edit_annee_deExit();
    void Edit_annee_aExit();
    void Button_param_avancerClick();
    void CheckBox_voir_idxClick();
    void CheckBox1Click();
    void CheckBox_voir_liste_300Click();
    void CheckBox_af_anClick();
    void CheckListBox_repClick();
    void Button4Click();
    void Button_enreg_paramClick();
    void Button2Click();
    void SpeedButton_valider_filtreClick();
    // Raises erreur_conversion when Edit1 holds no whole number.
    void ButtonValidationDelaiClick();

    // --- the tools that reach outside programs (each raised error ends it)
    // The viewer on the folder, the image or an album, chosen by the caller;
    // returns when the viewer has ended.
    void Panel_ouvrir_rep_imgClick(QObject* appelant);
    // The outside viewer one of them started is being waited for: its end
    // is looked at every 200 ms of the window's clock, from its event loop.
    bool visionneuse_en_cours() const { return visionneuse_ != nullptr; }
    // The viewer's slideshow of the image's folder, asked first; then Space.
    void Button_tout_le_repClick(QObject* appelant);
    void SpeedButton_xnviewClick();
    void Button_aideClick();
    void ouvrir_aide();
    void SpeedButton1Click();
    void editer_fichier(const std::string& repertoire, const std::string& nom);
    // The test pictures into the data folder's "___nb(1-341)jpg".
    void Button1Click();
    // --- the root folders and the albums (each raises what its dialog or its copy raises)
    void Panel_ajout_repClick();
    void Panel_sup_repClick();
    void SpeedButton_album_AClick();
    void SpeedButton_album_BClick();
    void Button_album_aClick();
    void Button_album_BClick();

    QFrame* Panel1 = nullptr;
    QFrame* Panel2 = nullptr;
    QFrame* Panel3 = nullptr;

    // --- Panel1, top row
    QLabel* Label11 = nullptr;
    QLabel* Label21 = nullptr;
    Tpanneau_bouton* Panel_continuer = nullptr;
    QPushButton* Button_retour = nullptr;
    QPushButton* Button_avance = nullptr;
    Tpanneau_bouton* Panel_ouvrir_rep_img = nullptr;
    QPushButton* Button_avec_sans_option = nullptr;
    QPushButton* Button_quit = nullptr;
    QPushButton* Button_close_param = nullptr;
    QPushButton* Button_tout_le_rep = nullptr;

    // --- Panel1, root directories and the reinitialise button
    Tpanneau_bouton* Panel_ajout_rep = nullptr;
    Tpanneau_bouton* Panel_sup_rep = nullptr;
    Tpanneau_bouton* aPanel_sauve_param_et_BD0_et_quitter = nullptr;
    QLabel* Label8 = nullptr;
    QFrame* Bevel1 = nullptr;
    Tliste_cochee* CheckListBox_rep = nullptr;
    QLabel* Label20 = nullptr;
    QLabel* Label_etat = nullptr;
    QLabel* Label_delai = nullptr;
    QLabel* Label_noms_ignores = nullptr;
    QListWidget* ListBox_tmp = nullptr;
    QListWidget* ListBox_param = nullptr;
    Tliste_cochee* CheckListBox_rep_flag = nullptr;

    // --- Panel1, current image, albums, help
    QLabel* Label_repertoire = nullptr;
    QLabel* Label_nom_img = nullptr;
    QPushButton* Button_aide = nullptr;
    QPushButton* Button_album_a = nullptr;
    Tpanneau_bouton* Panel_ouvrir_repA = nullptr;
    QToolButton* SpeedButton_album_A = nullptr;
    QLabel* rep_album_A = nullptr;
    QPushButton* Button_album_B = nullptr;
    Tpanneau_bouton* Panel_ouvrir_repB = nullptr;
    QToolButton* SpeedButton_album_B = nullptr;
    QLabel* rep_album_B = nullptr;
    QLabel* Label13 = nullptr;
    QPushButton* Button1 = nullptr;

    // --- Panel1, order of the show, caption, filters, saving
    QCheckBox* CheckBox_rnd = nullptr;
    QLabel* Label9 = nullptr;
    QLineEdit* Edit_rayon_rnd = nullptr;
    QLabel* Label17 = nullptr;
    QLineEdit* Edit_nb_fouille = nullptr;
    QLabel* Label18 = nullptr;
    QLineEdit* Edit_indice_non_aleatoire = nullptr;
    Tgroupe_radio* RadioGroup_titre_ecran = nullptr;
    QCheckBox* CheckBox_af_an = nullptr;
    QLabel* Label31 = nullptr;
    Tgroupe_radio* RadioGroup_filtre_date = nullptr;
    QLabel* Label28 = nullptr;
    QFrame* Bevel2 = nullptr;
    QLabel* Label29 = nullptr;
    QLabel* Label30 = nullptr;
    QLineEdit* Edit_annee_de = nullptr;
    QLineEdit* Edit_mois_de = nullptr;
    QLineEdit* Edit_annee_a = nullptr;
    QLineEdit* Edit_mois_a = nullptr;
    QCheckBox* CheckBox_contient = nullptr;
    QLineEdit* Edit_contient = nullptr;
    QCheckBox* CheckBox_ne_contient_pas = nullptr;
    QLineEdit* Edit_ne_contient_pas = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QCheckBox* CheckBox_fic_exclusion = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QToolButton* SpeedButton_valider_filtre = nullptr;
    QPushButton* Button_param_avancer = nullptr;
    QPushButton* Button2 = nullptr;

    // --- Panel3, "ZOOM param"
    QLabel* Label14 = nullptr;
    QPushButton* Button_enreg_param = nullptr;
    QPushButton* Button4 = nullptr;
    Tgroupe_radio* RadioGroup_sous_rep_recursif = nullptr;
    QLabel* Label10 = nullptr;
    QLineEdit* Edit_vmax = nullptr;
    Tgroupe_radio* RadioGroup_exclusion = nullptr;
    QLabel* Label15 = nullptr;
    QLineEdit* Edit_zoom_s_dix = nullptr;
    QCheckBox* CheckBox_grand_menu = nullptr;
    QLabel* Label16 = nullptr;
    QLineEdit* Edit_inc_pixel = nullptr;
    QToolButton* SpeedButton2 = nullptr;
    QLabel* Label7 = nullptr;
    QLineEdit* Edit_haut = nullptr;
    Tgroupe_radio* Rdg1 = nullptr;
    QLineEdit* Edit_dt0_a = nullptr;
    QLineEdit* Edit_dt1_a = nullptr;
    QLineEdit* Edit_dt2_a = nullptr;
    QLineEdit* Edit_dt2_b = nullptr;
    QLineEdit* Edit_dt3_a = nullptr;
    QLineEdit* Edit_dt3_b = nullptr;
    QLineEdit* Edit_dt4_a = nullptr;
    QLineEdit* Edit_dt4_b = nullptr;
    QLineEdit* Edit_dt5_a = nullptr;
    QLineEdit* Edit_dt5_b = nullptr;
    QLabel* Label12 = nullptr;
    QToolButton* SpeedButton_xnview = nullptr;
    QLabel* xnview_alternative_Label = nullptr;
    QCheckBox* CheckBox_xnview_rep_et_nom = nullptr;
    QLabel* Label19 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label3 = nullptr;
    QCheckBox* CheckBox_voir_liste_300 = nullptr;
    QCheckBox* CheckBox_voir_idx = nullptr;

    // --- Panel2, the screen saver
    QLabel* Label25 = nullptr;
    QFrame* Panel4 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QPushButton* ButtonValidationDelai = nullptr;

    // --- Panel_renommage, opened by SpeedButton2
    Tpanneau_renommage* renommage = nullptr;
    // The viewer's choice; made at its first use.
    QFileDialog* OpenDialog1 = nullptr;

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void creer_rangee_haut();
    void creer_bloc_repertoires();
    void creer_bloc_image();
    void creer_bloc_ordre();
    void creer_bloc_filtres();
    void creer_panel3();
    void creer_panel3_effets();
    void creer_panel2();
    void relier_evenements();
    void appliquer(const Tdisposition_panneau& disposition);
    void completer_annee(QLineEdit* edit);
    void placer_liste_rep_sous_historique();
    void relier_repertoires_et_albums();
    void choisir_album(QLabel* album);
    void copier_vers_album(const QLabel* album, char lettre);

    // The viewer for appelant, then apres once it has ended (at once when it
    // could not start).
    void ouvrir_visionneuse(QObject* appelant, std::function<void()> apres);
    void regarder_visionneuse();
    void fin_visionneuse(const std::function<void()>& apres);

    QWidget* fenetre_;
    Thote_options& hote_;
    std::unique_ptr<Tprocessus> visionneuse_;
    std::function<void()> apres_visionneuse_;
    // Held weakly by the looks planned on the clock: one that outlives the panel does nothing.
    std::shared_ptr<int> vivant_ = std::make_shared<int>(0);
    QListWidget* liste_passee_;
    QListWidget* liste_rep_;
    QLabel* label_an_;
    // Panel1 dragged off the window, and back.
    Tpanneau_flottant* flottaison_ = nullptr;
};
