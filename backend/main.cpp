// goldlink-backend: the local backend as a program of its own, until it is ended (Ctrl-C or SIGTERM).
#include <csignal>
#include <filesystem>
#include <iostream>

#include <CLI/CLI.hpp>
#include <pthread.h>

#include "backend/LocalBackend.h"
#include "core/Folders.h"
#include "core/Version.h"

namespace {

/// Programs live in build/<preset>/bin, and the packer writes build/resources.
std::string DefaultResourceFolder() {
  // From build/dev/bin this gives build/resources. The path is shortened as text alone, so the
  // folder need not exist.
  return (std::filesystem::path(core::ExecutableFolder()) / "../../resources").lexically_normal().string();
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli("Serves Goldlink's backend API and its resource downloads, for playing and testing locally.",
               "goldlink-backend");
  cli.set_version_flag("--version", std::string(core::AppVersion()));
  backend::Options options;
  // Set before the options are declared, because capture_default_str takes the value that --help
  // shows at that moment.
  options.resourceFolder = DefaultResourceFolder();
  cli.add_option("--host", options.host,
                 "The address to listen on; other than loopback it reaches the network")
      ->capture_default_str();
  cli.add_option("--port", options.port, "0 takes a free port")
      ->capture_default_str()
      ->check(CLI::Range(0, 65535));
  cli.add_option("--data-dir", options.dataDir, "Where the players are kept; without it, in memory")
      ->type_name("DIR");
  cli.add_option("--resources", options.resourceFolder, "The folder of packs served under /resources/")
      ->capture_default_str()
      ->type_name("DIR");
  auto* certificate =
      cli.add_option("--certificate", options.certificateFile, "A PEM certificate chain: speak https")
          ->check(CLI::ExistingFile)
          ->type_name("FILE");
  auto* key = cli.add_option("--key", options.keyFile, "The certificate's PEM private key")
                  ->check(CLI::ExistingFile)
                  ->type_name("FILE");
  // Each option requires the other, so a certificate without its key, or a key alone, is refused
  // while parsing.
  certificate->needs(key);
  key->needs(certificate);
  // The macro returns from main by itself after --help, --version or a wrong argument, so no
  // server starts then.
  CLI11_PARSE(cli, argc, argv);

  // Every thread inherits the mask, so the signals wait for sigwait below.
  sigset_t endSignals;
  sigemptyset(&endSignals);
  sigaddset(&endSignals, SIGINT);
  sigaddset(&endSignals, SIGTERM);
  // Must precede the server: a thread started before it would leave the signals unblocked, and one
  // delivered there would end the process without running the server's destructor.
  pthread_sigmask(SIG_BLOCK, &endSignals, nullptr);

  try {
    backend::LocalBackend server(std::move(options));
    // The endl flushes, so a program reading the output through a pipe gets the address at once,
    // which matters with a port chosen by the system.
    std::cout << "goldlink-backend " << core::AppVersion() << " listens on " << server.Address() << std::endl;
    int received = 0;
    // A signal that came during startup is still pending and is taken here. Leaving the block then
    // destroys the server.
    sigwait(&endSignals, &received);
    std::cout << "goldlink-backend: stopping." << std::endl;
  } catch (const std::exception& error) {
    std::cerr << "goldlink-backend: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
