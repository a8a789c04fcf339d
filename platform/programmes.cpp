/*
 * Builds the commands that start outside programs, each a program with its list of arguments, and
 * turns such a command into Windows command-line text. The viewer is chosen by looking through the
 * PATH for the names of a table, and the same table then gives the slideshow options. For Windows,
 * one function gives the whole line and another the arguments alone; both return nothing when a
 * text could not be passed on unchanged. No process is started here.
 */
#include "platform/programmes.h"

#include <array>
#include <cstdlib>
#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {

struct Tvisionneuse_connue {
    std::string_view nom;
    // The arguments that go before the target to start a slideshow.
    std::vector<std::string> diaporama;
};

// In the order they are preferred. Each one's own slideshow option, from its manual.
const std::array<Tvisionneuse_connue, 7>& visionneuses_connues()
{
    static const std::array<Tvisionneuse_connue, 7> connues = {{
        {"eog", {"--slide-show"}},
        {"gthumb", {"--slideshow"}},
        {"geeqie", {"--slideshow"}},
        {"gwenview", {"--slideshow"}},
        {"ristretto", {"--slideshow"}},
        {"nsxiv", {"-S", "3"}},
        {"feh", {"--slideshow-delay", "3"}},
    }};
    return connues;
}

constexpr std::string_view ouvreur = "xdg-open";

bool executable(const std::string& chemin)
{
#ifdef _WIN32
    // Mode 0 asks only whether the file exists; Windows has no execute permission bit for this
    // call to test.
    return ::_access(chemin.c_str(), 0) == 0;
#else
    return ::access(chemin.c_str(), X_OK) == 0;
#endif
}

// The part after the last separator, or the whole text without one, so that /usr/bin/feh is found
// in the table as feh.
std::string_view nom_du_programme(std::string_view programme)
{
#ifdef _WIN32
    const auto barre = programme.find_last_of("\\/");
#else
    const auto barre = programme.find_last_of('/');
#endif
    return barre == std::string_view::npos ? programme : programme.substr(barre + 1);
}

// cmd.exe starts these, with its own reading of the line.
bool fichier_de_commandes(std::string_view programme)
{
    // Windows' names, wherever the line is built.
    const auto barre = programme.find_last_of("\\/");
    std::string_view nom = barre == std::string_view::npos ? programme : programme.substr(barre + 1);
    // "x.bat." and "x.bat " are x.bat to Windows.
    while (!nom.empty() && (nom.back() == '.' || nom.back() == ' ')) nom.remove_suffix(1);
    // Only the last extension counts: a.bat.exe gives exe and is not a command file, while RUN.BAT
    // is one once put in lower case.
    const auto point = nom.rfind('.');
    if (point == std::string_view::npos) return false;
    std::string extension(nom.substr(point + 1));
    for (char& c : extension)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return extension == "bat" || extension == "cmd";
}

// One argument as the C runtime reads it back.
void ajouter_argument_windows(std::string& ligne, std::string_view argument, bool toujours_entre_guillemets)
{
    // An empty argument goes on to the quotes below: written bare, it would vanish from the line.
    if (!toujours_entre_guillemets && !argument.empty() &&
        argument.find_first_of(std::string_view(" \t\n\v\"", 5)) == std::string_view::npos) {
        ligne += argument;
        return;
    }
    ligne += '"';
    std::size_t barres = 0;
    for (const char c : argument) {
        if (c == '\\') {
            ++barres;
            continue;
        }
        // Backslashes are themselves except before a quote.
        ligne.append(c == '"' ? 2 * barres + 1 : barres, '\\');
        barres = 0;
        ligne += c;
    }
    // Before the closing quote, doubled so that it stays a closing quote.
    ligne.append(2 * barres, '\\');
    ligne += '"';
}

std::optional<std::string> arguments_windows(const Tcommande& commande)
{
    const bool lot = fichier_de_commandes(commande.programme);
    std::string ligne;
    for (const std::string& a : commande.arguments) {
        // A NUL would end the line early once it is read as a C string.
        if (a.find('\0') != std::string::npos) return std::nullopt;
        // cmd.exe expands percent signs even inside quotes, and reads quotes and line breaks by
        // its own rules, so an argument holding one of these is refused for a command file.
        if (lot && a.find_first_of("\"%\r\n") != std::string::npos) return std::nullopt;
        // Compared by address, not by value: a later argument equal to the first still gets its
        // space.
        if (&a != &commande.arguments.front()) ligne += ' ';
        ajouter_argument_windows(ligne, a, lot);
    }
    return ligne;
}

}  // namespace

std::optional<std::string> ligne_de_commande_windows(const Tcommande& commande)
{
    const std::string& p = commande.programme;
    // The program's name is read up to the next quote, backslashes and all.
    if (p.empty() || p.find_first_of(std::string_view("\"\0", 2)) != std::string::npos) return std::nullopt;
    const std::optional<std::string> arguments = arguments_windows(commande);
    if (!arguments) return std::nullopt;
    std::string ligne = '"' + p + '"';
    if (!commande.arguments.empty()) ligne += ' ' + *arguments;
    return ligne;
}

std::optional<std::string> parametres_windows(const Tcommande& commande)
{
    // Called for its checks alone: a program name that cannot be put on a line is refused here
    // too, although the result leaves the name out.
    if (!ligne_de_commande_windows(commande)) return std::nullopt;
    return arguments_windows(commande);
}

std::string choisir_visionneuse(std::string_view chemins)
{
    // The order of the table wins over that of the PATH: eog in the last folder is chosen before
    // feh in the first.
    for (const auto& v : visionneuses_connues()) {
        std::string_view reste = chemins;
        while (true) {
            // The PATH /a::/b gives /a, then the current folder, then /b; with no colon left,
            // substr takes the rest whole and the loop ends after that try.
            const auto deux_points = reste.find(':');
            std::string_view dossier = reste.substr(0, deux_points);
            // An empty entry of the PATH is the current folder.
            const std::string chemin = std::string(dossier.empty() ? "." : dossier) + "/" + std::string(v.nom);
            if (executable(chemin)) return std::string(v.nom);
            if (deux_points == std::string_view::npos) break;
            reste.remove_prefix(deux_points + 1);
        }
    }
    // No known viewer was found: the desktop's opener is named without being looked for.
    return std::string(ouvreur);
}

std::string visionneuse_par_defaut()
{
#ifdef _WIN32
    return "C:\\Program Files (x86)\\XnView\\XnView.exe";
#else
    const char* chemins = std::getenv("PATH");
    // getenv gives null when PATH is not set, and a string_view must not be built from a null
    // pointer.
    return choisir_visionneuse(chemins ? chemins : "");
#endif
}

Tcommande commande_visionneuse(const std::string& programme, const std::string& cible, Tforme_visionneuse forme)
{
    // In a form other than diaporama the target stays the only argument.
    Tcommande c{programme, {}};
    if (forme == Tforme_visionneuse::diaporama) {
        const std::string_view nom = nom_du_programme(programme);
        bool connue = false;
        for (const auto& v : visionneuses_connues()) {
            if (v.nom != nom) continue;
            c.arguments = v.diaporama;
            connue = true;
        }
        // The desktop's opener takes one argument and has no slideshow: it opens the folder.
        if (!connue && nom != ouvreur) c.arguments = {"-slide"};
    }
    // The target goes last, after the options: feh as a slideshow gets --slideshow-delay, 3, then
    // cible.
    c.arguments.push_back(cible);
    return c;
}

std::string racine_systeme()
{
#ifdef _WIN32
    return "C:\\";
#else
    return "/";
#endif
}

#ifdef _WIN32
Tcommande commande_lecteur_pdf(const std::string& document)
{
    return {"C:\\LOGICIELS\\PDFX_Vwr_Port\\PDFXCview.exe", {document}};
}

Tcommande commande_navigateur(const std::string& document)
{
    return {"firefox.exe", {"file:///" + document}};
}

Tcommande commande_editeur(const std::string& fichier)
{
    return {"notepad.exe", {fichier}};
}

Tcommande commande_explorateur(const std::string& dossier)
{
    return {"explorer.exe", {dossier}};
}
#else
// The desktop picks the program from the document's type, as it does for the editor and the folder
// below.
Tcommande commande_lecteur_pdf(const std::string& document)
{
    return {std::string(ouvreur), {document}};
}

// The path begins with "/": file:///...
Tcommande commande_navigateur(const std::string& document)
{
    return {"firefox", {"file://" + document}};
}

Tcommande commande_editeur(const std::string& fichier)
{
    return {std::string(ouvreur), {fichier}};
}

Tcommande commande_explorateur(const std::string& dossier)
{
    return {std::string(ouvreur), {dossier}};
}
#endif
