#include "dravix/conversion_hooks.h"

namespace dravix {

ConversionHooks& TheConversionHooks() {
  static ConversionHooks hooks;
  return hooks;
}

}  // namespace dravix
