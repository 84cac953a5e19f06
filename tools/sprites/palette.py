"""The interface's colours: the island's warm late-afternoon light (sand, sea turquoise, deep blue, coral,
cream), and the five rarity colours. Every sprite takes its colours from here by name."""

from raster import rgb

CREAM = rgb("#fff6e4")
CREAM_SHADE = rgb("#f4e4c4")
SAND = rgb("#ecd3a0")
SAND_DARK = rgb("#cfae74")
SAND_DEEP = rgb("#a9844f")

TURQUOISE = rgb("#2fb5ad")
TURQUOISE_LIGHT = rgb("#7fdcd2")
TURQUOISE_DARK = rgb("#1e8c8a")

DEEP_BLUE = rgb("#1f5478")
DEEP_BLUE_LIGHT = rgb("#3f7fae")
DEEP_BLUE_DARK = rgb("#173e5b")
NIGHT = rgb("#142c40")

CORAL = rgb("#f07a5c")
CORAL_LIGHT = rgb("#f9a98f")
CORAL_DARK = rgb("#cf5a43")

GOLD = rgb("#f5c445")
GOLD_LIGHT = rgb("#fde49a")
GOLD_DARK = rgb("#d69524")

WOOD = rgb("#b07a4b")
WOOD_DARK = rgb("#80532f")
METAL = rgb("#b9c2c9")
METAL_DARK = rgb("#8a96a0")
LEAF = rgb("#6cb356")
LEAF_LIGHT = rgb("#9bd07a")
LEAF_DARK = rgb("#4b8f42")
RED = rgb("#e2543f")

WHITE = rgb("#ffffff")

# The soft outline round every icon: a deep, slightly warm slate rather than black.
OUTLINE = rgb("#2c3b52")

# Rarities, from common to legendary: base, light facet, dark facet.
RARITIES = {
    "common": (rgb("#a9afb6"), rgb("#d9dde1"), rgb("#7f8790")),
    "uncommon": (rgb("#5cc064"), rgb("#a3e29a"), rgb("#3a9148")),
    "rare": (rgb("#4b90e2"), rgb("#9cc8f5"), rgb("#2f64b3")),
    "epic": (rgb("#a564d8"), rgb("#d2a7f0"), rgb("#7541a8")),
    "legendary": (rgb("#f4b52c"), rgb("#ffe28a"), rgb("#c98514")),
}
