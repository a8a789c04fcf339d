#pragma once
// The few primitives on file descriptors that the system-independent file
// code stands on, one form per system (descripteurs_posix.cpp,
// descripteurs_windows.cpp). Inside platform/ only.
#include <cstddef>
#include <cstdint>
#include <string>

// Opens an existing file to read (binary, never inherited by a child).
// 0 and the descriptor in fd, else the error number and fd -1.
[[nodiscard]] int ouvrir_en_lecture(const std::string& chemin, int& fd);
// Up to n bytes at position, without moving a shared file position: several
// threads may read one descriptor at once. The count read (0 at the end),
// or -1 and the error number in code.
[[nodiscard]] int64_t lire_a(int fd, uint64_t position, void* destination, std::size_t n, int& code);
// Up to n bytes at the current position, which moves on: for one reader
// going through the file once. The count read (0 at the end), or -1 and the
// error number in code.
[[nodiscard]] int64_t lire_suite(int fd, void* destination, std::size_t n, int& code);
// The size of the open file, or -1 and the error number in code.
[[nodiscard]] int64_t taille_descripteur(int fd, int& code);
// Nothing was written through it: a failed close loses nothing.
void fermer_lecture(int fd);

// A regular file itself, not a folder nor a link to something: the only
// kind of entry the program deletes by a name it recognised.
bool fichier_ordinaire_non_lien(const std::string& chemin);
