// The item files of the starter catalogue, each giving its items as StarterItem entries: the
// plain props in one table, and one file per item whose template carries behaviour of its own
// (gift box, beacon, string lights, snow globe, ...). RegisterStarterCatalogue lists them all.
#pragma once

#include <vector>

#include "content/items/starter_item.h"

namespace qb {

std::vector<StarterItem> PropItems();
StarterItem OilLanternItem();
StarterItem ShopSignItem();
StarterItem RubberDuckItem();
StarterItem GiftBoxItem();
StarterItem FlashingBeaconItem();
StarterItem StringLightsItem();
StarterItem SnowGlobeItem();
StarterItem LooseBricksItem();
StarterItem SnowCloudItem();
StarterItem PartyBalloonItem();
StarterItem SecurityMonitorItem();

}  // namespace qb
