// Where the web server listens. It belongs to the world (`world.Get<ListeningSocket>()`), because what it knows must
// outlast the server, which every scene replaces. Main thread only.
#pragma once

namespace Quor
{

class ListeningSocket
{
public:
    /// Asks the system for a free port, which is then kept for the rest of the run.
    static constexpr int AnyPort = 0;
    static constexpr int HighestPort = 65535;

    /// Keeps other machines out. Otherwise it listens on every network interface.
    bool LoopbackOnly = false;

    /// Gives a descriptor for the caller to close. Throws IOException when the port is taken or forbidden.
    int Open(int port);

    /// The port that was opened last.
    int Port() const { return openedPort; }

private:
    int openedPort = AnyPort;
};

} // namespace Quor
