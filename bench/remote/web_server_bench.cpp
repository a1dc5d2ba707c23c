// Requests over 32 connections, beside a bare server on the same library. Ours should answer at least a quarter as
// many, while its world keeps 60 frames a second; and it should stop within 10 ms with a browser attached.
#include "tests/remote/http/serving_world.hpp"

#include <benchmark/benchmark.h>
#include <microhttpd.h>

#include <deque>

namespace Quor
{
namespace
{

using Testing::HttpClient;
using Testing::ServingWorld;
using Timer = std::chrono::steady_clock;

constexpr int Connections = 32;
constexpr int BrowserConnections = 6;
// About two seconds of load at 60 frames a second.
constexpr int Frames = 120;
constexpr std::chrono::duration<double> FrameTime{ServingWorld::FrameTime};

/// Runs frames at their usual pace while the clients ask as fast as they are answered.
void MeasureUnderLoad(benchmark::State& state, int port, const std::function<void()>& frame)
{
    const std::string request = HttpClient::Request("/api/api.system.logs", ServingWorld::KeyHeader);
    std::atomic<std::int64_t> answers = 0;
    // Declared after the request and the counter that the threads use by reference, so on return
    // the threads are stopped and joined while both still exist.
    std::vector<std::jthread> clients;
    for (int count = 0; count < Connections; ++count)
    {
        clients.emplace_back(
            [&](const std::stop_token& stop)
            {
                // Each thread keeps one client and sends its next request only after the last
                // reply, so at most 32 are under way at once. A stop is noticed between requests.
                for (HttpClient client(port); !stop.stop_requested();)
                {
                    client.Send(request);
                    // The comparison adds 1 or 0, so a reply with other contents, such as an
                    // error, does not count as an answer.
                    answers += client.Receive().value().Body.starts_with("[\"First log\"");
                }
            });
    }

    // Answers given while the clients were still starting are left out of the rate.
    const std::int64_t answersBefore = answers;
    auto last = Timer::now();
    for ([[maybe_unused]] auto iteration : state)
    {
        std::this_thread::sleep_until(last + FrameTime);
        // The next frame is due one FrameTime after this one began, not by a fixed timetable. A
        // frame that takes 25 ms is followed at once by the next, but the lost time is not caught
        // up, so the frame rate shows it.
        last = Timer::now();
        frame();
    }
    state.counters["requests"] = {static_cast<double>(answers - answersBefore), benchmark::Counter::kIsRate};
    state.counters["frames"] = {static_cast<double>(state.iterations()), benchmark::Counter::kIsRate};
}

// libmicrohttpd calls this more than once for a request, with *seen null at first. The reply's
// address is stored there merely as a mark that is not null; the next call finds it and queues the
// reply.
MHD_Result AnswerBare(void* reply, MHD_Connection* connection, const char*, const char*, const char*, const char*,
                      std::size_t*, void** seen)
{
    // A reply in the first call would close the connection.
    if (!std::exchange(*seen, reply))
        return MHD_YES;
    return MHD_queue_response(connection, MHD_HTTP_OK, static_cast<MHD_Response*>(reply));
}

void BareServer(benchmark::State& state)
{
    // Starts with the text that MeasureUnderLoad looks for. The persistent mode makes the library
    // use these bytes in place, so the string must outlive the reply.
    std::string body = R"(["First log","Second log"])";
    MHD_Response* reply = MHD_create_response_from_buffer(body.size(), body.data(), MHD_RESPMEM_PERSISTENT);
    ListeningSocket socket;
    socket.LoopbackOnly = true;
    // The daemon is handed an open socket, so its own port argument of 0 is not used. Port() is
    // asked for only after Open has run. The pool size is read as an unsigned int from variable
    // arguments, hence the suffix in 4u.
    MHD_Daemon* daemon =
        MHD_start_daemon(MHD_USE_INTERNAL_POLLING_THREAD | MHD_USE_EPOLL | MHD_USE_ITC, 0, nullptr, nullptr, AnswerBare,
                         reply, MHD_OPTION_LISTEN_SOCKET, socket.Open(ListeningSocket::AnyPort),
                         MHD_OPTION_THREAD_POOL_SIZE, 4u, MHD_OPTION_END);
    MeasureUnderLoad(state, socket.Port(), [] {});
    MHD_stop_daemon(daemon);
    // Drops the reference held since creation, once the daemon that queued the reply has stopped.
    MHD_destroy_response(reply);
}

void CommandRoute(benchmark::State& state)
{
    ServingWorld world;
    // The frames run on this thread while the clients wait for replies, so the load shows in the
    // frame rate too.
    MeasureUnderLoad(state, world.Port(), [&] { world.RunFrames(); });
}

void StopWithBrowserAttached(benchmark::State& state)
{
    ServingWorld world;
    const auto server = world.Kernel()->WebServer();
    for ([[maybe_unused]] auto iteration : state)
    {
        state.PauseTiming();
        server->Start();
        std::deque<HttpClient> browser;
        for (int count = 0; count < BrowserConnections; ++count)
        {
            browser.emplace_back(world.Port()).Send(HttpClient::Request("/"));
            // Waiting for the reply ensures that the connection has been accepted and served
            // before the server is told to stop.
            browser.back().Receive();
        }
        state.ResumeTiming();
        // The clients live until the end of the iteration, so their connections are still open on
        // their side during the stop.
        server->Stop();
    }
}

BENCHMARK(BareServer)->Iterations(Frames)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(CommandRoute)->Iterations(Frames)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(StopWithBrowserAttached)->Iterations(100)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Quor
