// From SVG to pixels, by librsvg.
#pragma once

#include "bake/Source.h"
#include "bake/art/Image.h"
#include "bake/art/Picture.h"

namespace tarvel::bake {

/// Hides the machine's own fonts from all lettering. Call it before the first picture is drawn.
void useOnlyFonts(const std::vector<fs::path>& files);

/// Fails unless a strict reader, such as an editor, would open the document.
void checkSvg(std::string_view svg, std::string_view place);

Image rasterize(const Picture& picture);

}  // namespace tarvel::bake
