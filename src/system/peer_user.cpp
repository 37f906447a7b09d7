/*
 * Compares the user the kernel recorded for a local socket's peer with this process's effective
 * user, failing closed.
 */
#include "system/peer_user.h"

#include <sys/socket.h>
#include <unistd.h>

bool PeerIsThisUser(qintptr socketDescriptor) {
    ucred peer{};
    socklen_t size = sizeof peer;
    if (socketDescriptor < 0 || ::getsockopt(static_cast<int>(socketDescriptor), SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0) return false;
    return size == sizeof peer && peer.uid == ::geteuid();
}
