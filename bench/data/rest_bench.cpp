// A blocking GET on loopback should cost at most 1.5 times the same request made straight through libcurl. The argument
// is the size of the reply, in bytes.
#include "data/rest/rest_service.hpp"
#include "tests/kernel/kernel_world.hpp"
#include "tests/support/http_server.hpp"

#include <benchmark/benchmark.h>
#include <curl/curl.h>

namespace Quor
{
namespace
{

using Testing::HttpServer;

/// The server keeps a thread for each request until it ends.
constexpr int Requests = 2000;

HttpServer::Handler AnswerWith(std::int64_t bytes)
{
    return [reply = HttpServer::Reply(200, std::string(static_cast<std::size_t>(bytes), 'x'))](const auto&)
    { return reply; };
}

void Sizes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Arg(100)->Arg(100'000)->Iterations(Requests)->Unit(benchmark::kMicrosecond);
}

void RestBlockingGet(benchmark::State& state)
{
    const HttpServer server(AnswerWith(state.range()));
    const std::string url = server.Url();
    const Testing::KernelWorld world;
    const auto rest = Make<RestService>();
    for (auto _ : state)
        benchmark::DoNotOptimize(rest->Get(url).InSync());
}
BENCHMARK(RestBlockingGet)->Apply(Sizes);

std::size_t Append(char* bytes, std::size_t, std::size_t count, void* body)
{
    static_cast<std::string*>(body)->append(bytes, count);
    return count;
}

void BaselineLibcurlGet(benchmark::State& state)
{
    const HttpServer server(AnswerWith(state.range()));
    const std::string url = server.Url();
    for (auto _ : state)
    {
        std::string body;
        CURL* transfer = curl_easy_init();
        curl_easy_setopt(transfer, CURLOPT_URL, url.c_str());
        curl_easy_setopt(transfer, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(transfer, CURLOPT_WRITEFUNCTION, Append);
        curl_easy_setopt(transfer, CURLOPT_WRITEDATA, &body);
        if (curl_easy_perform(transfer) != CURLE_OK)
            state.SkipWithError("The request failed");
        curl_easy_cleanup(transfer);
        benchmark::DoNotOptimize(body);
    }
}
BENCHMARK(BaselineLibcurlGet)->Apply(Sizes);

} // namespace
} // namespace Quor
