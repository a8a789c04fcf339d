#include "platform/programmes.h"

std::string visionneuse_par_defaut()
{
#ifdef _WIN32
    return "C:\\Program Files (x86)\\XnView\\XnView.exe";
#else
    return "xdg-open";
#endif
}
