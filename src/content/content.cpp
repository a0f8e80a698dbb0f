#include "content/content.h"

namespace anvil {

void RegisterContent() {}

}  // namespace anvil
