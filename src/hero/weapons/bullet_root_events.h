#pragma once

// The hero gains one more place that bullets start from, or a pair of them.
namespace Scripts {

struct AddForwardBulletRootEvent {};
struct AddBackwardBulletRootEvent {};
struct AddDiagonBulletsRootEvent {};
struct AddSideBulletsRootEvent {};

}  // namespace Scripts
