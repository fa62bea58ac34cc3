/*
 * Fatal notifies the host's optional callback, then always throws FatalError; Warn only notifies.
 */
#include "core/host.h"

namespace di1 {

void Fatal(const Host& host, const std::string& text) {
  if (host.fatal) host.fatal(text);
  throw FatalError(text);
}

void Warn(const Host& host, const std::string& text) {
  if (host.warn) host.warn(text);
}

}  // namespace di1
