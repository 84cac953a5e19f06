#pragma once

class TypeRegistry;

/// Adds the ads, their countdown and panels, and analytics.
void RegisterAdsTypes(TypeRegistry& registry);
