// The least a walk of the index must do, for comparison: every folder read
// once through its descriptor, and one stat for each name that looks like an
// image. Prints the number of candidates of size above 0.
//   parcours_plancher RACINE
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace {

bool ressemble_a_une_image(const char* nom)
{
    if (nom[0] == '.') return false;
    for (const char* p = std::strchr(nom, '.'); p; p = std::strchr(p + 1, '.')) {
        char e[3] = {};
        for (int i = 0; i < 3 && p[1 + i]; ++i) e[i] = static_cast<char>(p[1 + i] & ~0x20);
        if ((e[0] == 'J' && e[1] == 'P' && e[2] == 'G') || (e[0] == 'B' && e[1] == 'M' && e[2] == 'P')) return true;
    }
    return false;
}

long parcourir(int fd)
{
    DIR* d = ::fdopendir(fd);
    if (!d) {
        ::close(fd);
        return 0;
    }
    long n = 0;
    while (const dirent* e = ::readdir(d)) {
        if (e->d_type == DT_DIR) {
            if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
            const int sous = ::openat(::dirfd(d), e->d_name, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (sous >= 0) n += parcourir(sous);
        } else if (ressemble_a_une_image(e->d_name)) {
            struct stat st {};
            if (::fstatat(::dirfd(d), e->d_name, &st, 0) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) ++n;
        }
    }
    ::closedir(d);
    return n;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: parcours_plancher RACINE\n");
        return 2;
    }
    const int fd = ::open(argv[1], O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        std::perror(argv[1]);
        return 1;
    }
    std::printf("%ld\n", parcourir(fd));
    return 0;
}
