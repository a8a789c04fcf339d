#pragma once
// Outside programs the user has not chosen: the platform's own openers, and
// the command lines the program gives them, as a program and its arguments.
#include <string>
#include <string_view>
#include <vector>

// A program (a path, or a name looked up on the PATH) and its arguments,
// each handed over as it is: no shell ever reads them.
struct Tcommande {
    std::string programme;
    std::vector<std::string> arguments;
    bool operator==(const Tcommande&) const = default;
};

// The image viewer that opens a folder (the user may choose another).
std::string visionneuse_par_defaut();
// The first of the known viewers found in the folders of chemins (a PATH,
// ':'-separated), else the desktop's opener.
std::string choisir_visionneuse(std::string_view chemins);

enum class Tforme_visionneuse {
    normale,    // the folder or the image, opened
    diaporama,  // the folder shown as a slideshow
};
// The viewer started on cible: the known viewers take their own slideshow
// option, any other program "-slide" as XnView does.
Tcommande commande_visionneuse(const std::string& programme, const std::string& cible, Tforme_visionneuse forme);

// What the viewer opens when nothing names a folder: the file system's root.
std::string racine_systeme();

// The help document in the PDF reader, then in the web browser.
Tcommande commande_lecteur_pdf(const std::string& document);
Tcommande commande_navigateur(const std::string& document);
// A text file in the editor.
Tcommande commande_editeur(const std::string& fichier);
// A folder in the file manager.
Tcommande commande_explorateur(const std::string& dossier);
