#include "dravix/conversion_hooks.h"

#include "dravix/post_process.h"

namespace dravix {

ConversionHooks& TheConversionHooks() {
  static ConversionHooks hooks{.postProcess = PostProcessBoring};
  return hooks;
}

}  // namespace dravix
