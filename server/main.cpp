// promotion-server: the promotion server the game's cross-promotion library talks to,
// serving fixture games and resource files over HTTPS on a loopback port.

#include <signal.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <thread>

#include <httplib.h>

#include "Catalog.h"
#include "PromotionService.h"
#include "ServerOptions.h"

using namespace promotion_server;

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--help" || std::string(argv[i]) == "-h") {
            std::printf("%s", ServerOptions::Usage().c_str());
            return 0;
        }
    }
    std::string error;
    auto options = ServerOptions::Parse(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "promotion-server: %s\n%s", error.c_str(), ServerOptions::Usage().c_str());
        return 2;
    }
    auto catalog = Catalog::Load(options->fixturesDir, error);
    if (!catalog) {
        std::fprintf(stderr, "promotion-server: %s\n", error.c_str());
        return 2;
    }

    // Signals are taken by the main thread alone (sigwait below), never inside a handler.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGHUP);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    signal(SIGPIPE, SIG_IGN);

    httplib::SSLServer server(options->certPath.c_str(), options->keyPath.c_str());
    if (!server.is_valid()) {
        std::fprintf(stderr, "promotion-server: cannot use the certificate %s with the key %s\n",
                     options->certPath.c_str(), options->keyPath.c_str());
        return 2;
    }
    server.set_payload_max_length(1 << 20);
    server.set_tcp_nodelay(true);  // headers and body go out as separate writes
    server.set_read_timeout(5, 0);
    server.set_write_timeout(5, 0);

    PromotionService service(*options, *catalog);
    service.Mount(server);

    int port = options->port;
    if (port == 0) {
        port = server.bind_to_any_port(options->host);
    } else if (!server.bind_to_port(options->host, port)) {
        port = -1;
    }
    if (port <= 0) {
        std::fprintf(stderr, "promotion-server: cannot listen on %s:%d\n", options->host.c_str(), options->port);
        return 1;
    }
    service.set_port(port);
    std::thread listener([&] { server.listen_after_bind(); });

    std::printf("promotion-server listening on https://%s:%d fault %s\n", options->host.c_str(), port,
                options->faultName.c_str());
    std::fflush(stdout);

    const auto started = std::chrono::steady_clock::now();
    while (true) {
        timespec wait{0, 200 * 1000 * 1000};
        int sig = sigtimedwait(&stopSignals, nullptr, &wait);
        if (sig > 0) break;
        if (!server.is_running() && std::chrono::steady_clock::now() - started > std::chrono::seconds(1)) break;
        if (options->maxSeconds > 0 &&
            std::chrono::steady_clock::now() - started > std::chrono::duration<double>(options->maxSeconds))
            break;
    }
    service.Stop();
    server.stop();
    // Connections a client keeps alive would hold the workers for their idle time-out;
    // every reply and log line is already written, so the process ends here.
    listener.detach();
    std::fflush(nullptr);
    std::_Exit(0);
}
