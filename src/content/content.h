#pragma once

namespace anvil {

/// Makes every authored template and scene known to the running engine. Nothing is built until it is asked for.
void RegisterContent();

}  // namespace anvil
