#pragma once

#include <QtGlobal>

// Whether the process at the other end of a connected local socket runs as
// this process's effective user (SO_PEERCRED). False when the system cannot
// tell.
bool PeerIsThisUser(qintptr socketDescriptor);
