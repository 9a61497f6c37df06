// The data model of the running game: the asset "Config/Data" loaded on first use of Root(), checked
// in full, with every record holder of the new tree registered in ContextPool. The records themselves
// load one by one on first use. When the asset cannot be loaded Root() answers none and tries again on
// the next use.
#pragma once

#include "data/model/DataModel.h"

#include <memory>

class DataContainer {
public:
    static constexpr const char* ASSET = "Config/Data.json";

    static Data::DataRoot* Root();
    // Drops the tree (as the engine does when it destroys it); the next Root() loads a fresh one.
    static void Unload();
};

// Nothing uses it; kept for the callers that name the container so.
class Root : public DataContainer {};
