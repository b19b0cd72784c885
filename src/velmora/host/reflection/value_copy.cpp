/*
 * A value is copied by its kind: lists and records recurse down to their parts, references and
 * event listeners pass through the context's id map, and the rest is assigned whole. The map must
 * be filled before copying starts, since an id not yet in it is kept unchanged.
 */
#include "velmora/host/reflection/value_copy.h"

#include "velmora/host/events/bound_event_base.h"

namespace Velmora {

void CopyValue(const ValueType& type, void* dst, const void* src, const CopyContext& context) {
  switch (type.kind) {
    case ValueKind::EntityRef:
    case ValueKind::ComponentRef:
      type.setRef(dst, context.Resolve(type.getRef(src)));
      return;
    case ValueKind::List: {
      const ValueType& element = *type.element();
      const size_t n = type.size(src);
      // Sizing comes first so that each destination slot exists before it is written; surplus old
      // elements are dropped.
      type.resize(dst, n);
      for (size_t i = 0; i < n; ++i) {
        CopyValue(element, type.at(dst, i), type.at(const_cast<void*>(src), i), context);
      }
      return;
    }
    case ValueKind::Record: {
      const TypeInfo& record = type.record();
      for (const FieldInfo& f : record.fields) {
        if (!f.designer) continue;
        CopyValue(*f.type, f.access(dst), f.access(const_cast<void*>(src)), context);
      }
      return;
    }
    case ValueKind::Event: {
      BoundEventBase& to = *type.event(dst);
      const BoundEventBase& from = *type.event(const_cast<void*>(src));
      // The destination's listeners are replaced, not added to. The ids are then remapped in the
      // new list, leaving the source as it was.
      to.Listeners() = from.Listeners();
      for (BoundListener& l : to.Listeners()) {
        l.target = context.Resolve(l.target);
        if (l.argument.kind == ArgumentKind::Object) {
          l.argument.object = context.Resolve(l.argument.object);
        }
      }
      return;
    }
    default:
      type.assign(dst, src);
      return;
  }
}

}  // namespace Velmora
