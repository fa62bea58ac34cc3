// restart: the instrument back to a fresh program start in the current
// language, as the desktop's File > Restart does.

#include "cli/runner.h"
#include "core/shell/restart.h"

namespace di1::cli {
namespace {

void Restart(Runner& r, const std::vector<std::string>&) { RestartSimulator(*r.sim); }

}  // namespace

void RegisterRestartCommand(CommandTable& table) { table["restart"] = {"restart", 0, 0, Restart}; }

}  // namespace di1::cli
