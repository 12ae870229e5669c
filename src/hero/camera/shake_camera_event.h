#pragma once

namespace Scripts {

/// Shakes the view for a moment.
struct ShakeCameraEvent {};

}  // namespace Scripts
