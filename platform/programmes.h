#pragma once
// Outside programs the user has not chosen: the platform's own openers, and
// the command lines the program gives them, as a program and its arguments.
#include <optional>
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

// How Windows hands a program its arguments: one command line, which the
// program's C runtime (and CommandLineToArgvW) cuts again into arguments.
// The program's name comes in quotes; an argument goes as it is when nothing
// in it needs quoting, else in quotes, the backslashes before a quote or
// before the closing quote doubled, the quote itself behind a backslash.
// Nothing else is special: "&|<>^%" mean something to cmd.exe only, which
// is never asked. A batch file (.bat, .cmd) is read by cmd.exe all the same:
// its arguments are always quoted.
// None when the line would not give the arguments back whole: a NUL anywhere,
// a quote in the program's name (no file name holds one), an empty name; for
// a batch file a quote, "%", CR or LF in an argument, which cmd.exe would read.
std::optional<std::string> ligne_de_commande_windows(const Tcommande& commande);
// The same without the program's name: the parameters ShellExecute is given
// beside the program it opens.
std::optional<std::string> parametres_windows(const Tcommande& commande);
