#pragma once
// Outside programs started from a program and its arguments, never through a
// shell: a name with spaces, quotes, "$" or a leading "-" reaches the program
// as one argument, unchanged. Texts are Windows-1252. On Linux through
// QProcess; on Windows the programs waited for through CreateProcessW, the
// others through ShellExecuteW, which also finds the programs the system
// registers by name (firefox.exe) and opens a document or a folder with its
// own program, each with a command line that gives the arguments back whole.
#include <memory>
#include <string>
#include <vector>

#include "platform/programmes.h"

// Starts programme (a path, or a name looked up on the PATH) with its
// arguments, in repertoire when it is not empty, and does not wait for it.
// False when it could not be started.
[[nodiscard]] bool lancer_detache(const std::string& programme, const std::vector<std::string>& arguments,
                                  const std::string& repertoire = {});
[[nodiscard]] inline bool lancer_detache(const Tcommande& commande, const std::string& repertoire = {})
{
    return lancer_detache(commande.programme, commande.arguments, repertoire);
}

// An outside program the caller waits for: it asks between its own event
// rounds whether the program has ended, so that the window keeps answering.
class Tprocessus {
public:
    Tprocessus();
    ~Tprocessus();
    Tprocessus(const Tprocessus&) = delete;
    Tprocessus& operator=(const Tprocessus&) = delete;
    // False when it could not be started.
    [[nodiscard]] bool lancer(const Tcommande& commande);
    // True once the program has ended, or when it never started; does not wait.
    bool termine();

private:
    struct Tetat;
    std::unique_ptr<Tetat> etat_;
};
