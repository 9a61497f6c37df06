// The pager of the older package and level grids: each page holds packageWidth x packageHeight level
// views. Building the pages lays each one out with the page layout handed in (the package screen's own),
// or with LayoutGrid when none is, and then asks the listener about every page ("OnUpdatePage": this
// pager, the page, the page index) and every level view ("OnUpdateLevel": this pager, the view, the page
// index, the level index, and an enable flag the listener may set; a view left disabled is hidden).
#pragma once

#include "ui/kit/scroll/ScrollPage.h"

#include <functional>
#include <memory>

class KitUIScrollPage : public UScrollPage {
public:
    using Layout = std::function<void(KitUIScrollPage& pager, engine::Object& page)>;
    using MakeView = std::function<engine::Object&(engine::Object& page)>;

    int packageWidth = 3;
    int packageHeight = 4;
    glm::vec2 levelSize{200, 200};
    glm::vec2 levelMargin{40, 40};
    glm::vec2 levelOffset{0, 0};
    engine::ObjectRef listener;
    MakeView levelTemplate;  // makes one level view under a page
    Layout pageLayout;       // none: LayoutGrid

    // Pages enough for `levelCount` views, each laid out and reported; earlier pages are replaced.
    void BuildPages(int levelCount);
    // The level views of a page, in order (row by row).
    std::vector<engine::Object*> LevelViews(int pageIndex) const;

    // Fills the page up to W x H views from the template and places view j + i x W at
    // x = ox + sx/2 + (sx + mx) j - (sx W + mx (W - 1)) / 2, y = oy + (sy H + my (H - 1)) / 2 - (sy + my) i - sy/2.
    static void LayoutGrid(KitUIScrollPage& pager, engine::Object& page);
};
