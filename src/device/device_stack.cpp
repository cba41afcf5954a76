/*
 * Builds the link first, since the operations, search and session are each constructed on an
 * earlier part.
 */
#include "device/device_stack.h"

namespace tredbox {

DeviceStack::DeviceStack(const DeviceStackInputs& inputs)
    : link_(inputs.tables, inputs.platform, inputs.log, inputs.observer, inputs.waitLimit),
      operations_(link_),
      search_(operations_),
      session_(operations_, inputs.records) {}

}  // namespace tredbox
