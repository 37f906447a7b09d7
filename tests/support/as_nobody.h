#pragma once

#include <unistd.h>

// Root may open and write any file. Tests of what a refused file does run
// this in a child process first; it becomes user and group nobody when root
// (and ends the child with 99 when it cannot), and changes nothing otherwise.
inline void BecomeNobodyIfRoot() {
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(99);
}
