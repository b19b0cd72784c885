/*
 * Writes the text given to `_Print` to the host's log as an info entry.
 */
#include "velmora/core/events/flow/log_text.h"

#include "velmora/host/core/log.h"
#include "velmora/host/reflection/type_registry.h"

namespace Velmora::Events {

void Log::Describe(TypeBuilder<Log>& t) { t.Operation("_Print", &Log::_Print); }

void Log::_Print(std::string _text) { GetLog().Info(std::move(_text)); }

VELMORA_REGISTER(Log);

}  // namespace Velmora::Events
