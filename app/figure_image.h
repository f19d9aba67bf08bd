// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Cutting a box out of a figure's picture (a panel of a page), pixels as they are.
#include "platform/headless/png_image.h"

namespace tastmod {

// The box from (x, y), width x height, of `image`, which must hold it; palette and resolution kept.
IndexedImage cropImage(const IndexedImage& image, int x, int y, int width, int height);

} // namespace tastmod
