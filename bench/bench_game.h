#pragma once
// What the benchmarks that run the whole game share: a quiet headless game in a fresh writable
// folder (under /tmp, or the folder given), with the bundle the build made.
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "app/host/game_host.h"
#include "platform/fileutils.h"
#include "platform/log.h"

namespace qvt::bench {

// Starts the game with these options (headless, the bundle and a new writable folder are set
// here); beforeStart runs once the folders exist, to seed the player's files. Null when the game
// cannot start.
inline std::unique_ptr<host::HeadlessGame> startQuietGame(host::RunOptions o,
                                                          const std::function<void()>& beforeStart = {},
                                                          const std::string& under = "/tmp") {
  eng::setLogSink([](const std::string&) {});
  o.headless = true;
  o.bundleDir = QVT_BENCH_BUNDLE_DIR;
  std::string tmpl = under + "/qvt_bench_XXXXXX";
  if (!eng::makeDirs(under) || !mkdtemp(tmpl.data())) return nullptr;
  o.dataDir = tmpl;
  std::string error;
  if (!host::setupFolders(o, nullptr, error)) return nullptr;
  if (beforeStart) beforeStart();
  auto g = std::make_unique<host::HeadlessGame>();
  if (!g->start(o, error)) return nullptr;
  return g;
}

}  // namespace qvt::bench
