/*
 * Writes the label once, on the first frame, so later text changes by others stay; an entity
 * without a Text raises MissingReference instead of showing nothing.
 */
#include "velmora/ui/widgets/ui_version_label.h"

#include "velmora/host/app/application.h"
#include "velmora/host/core/fault.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"
#include "velmora/host/ui/text.h"

namespace Velmora {

void UiVersionLabel::OnFirstFrame() {
  Text* label = GetEntity().GetComponent<Text>();
  if (!label) throw MissingReference("Text");
  label->text = std::string("v") + Application::Version();
}

VELMORA_REGISTER(UiVersionLabel);

}  // namespace Velmora
