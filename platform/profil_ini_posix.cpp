#include "platform/profil_ini.h"

// No profile functions: the dialog reads and writes its file itself.
std::unique_ptr<Tprofil_ini> profil_ini_du_systeme(std::string)
{
    return nullptr;
}
