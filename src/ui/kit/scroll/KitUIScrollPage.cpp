/*
 * Fills a pager with pages of level views and lets a listener dress them. BuildPages first
 * discards the old pages, then adds and lays out all the new ones, and only then reports pages and
 * views, so the listener runs when every page is in place. It ends by jumping to the first page.
 */
#include "ui/kit/scroll/KitUIScrollPage.h"

#include "engine/canvas/Widgets.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

void KitUIScrollPage::LayoutGrid(KitUIScrollPage& pager, engine::Object& page) {
    const int w = pager.packageWidth, h = pager.packageHeight;
    // The template must add a child to the page at each call, since the loop below counts children
    // to know when to stop.
    const glm::vec2 s = pager.levelSize, m = pager.levelMargin, o = pager.levelOffset;
    while (static_cast<int>(page.Children().size()) < w * h && pager.levelTemplate) pager.levelTemplate(page);
    const auto& views = page.Children();
    for (int i = 0; i < h; ++i)
        for (int j = 0; j < w; ++j) {
            const size_t index = static_cast<size_t>(j + i * w);
            if (index >= views.size()) return;
            // Three columns of 200 with margins of 40 span 680, which puts them at x = -240, 0 and
            // 240 before the offset.
            const float x = o.x + s.x / 2 + (s.x + m.x) * static_cast<float>(j) -
                            (s.x * static_cast<float>(w) + m.x * static_cast<float>(w - 1)) / 2;
            // Row 0 has the highest y: four such rows give 360, 120, -120 and -360.
            const float y = o.y + (s.y * static_cast<float>(h) + m.y * static_cast<float>(h - 1)) / 2 -
                            (s.y + m.y) * static_cast<float>(i) - s.y / 2;
            engine::Object& view = *views[index];
            if (auto* rect = view.Get<engine::RectTransform>()) rect->SetAnchoredPosition({x, y});
            view.SetLocalPosition({view.LocalPosition().x, view.LocalPosition().y, -1});
        }
}

std::vector<engine::Object*> KitUIScrollPage::LevelViews(int pageIndex) const {
    engine::RectTransform* page = Page(pageIndex);
    return page ? page->GetObject().Children() : std::vector<engine::Object*>{};
}

void KitUIScrollPage::BuildPages(int levelCount) {
    // RemovePage only detaches a page, so it is destroyed here.
    while (PageCount() > 0)
        if (engine::RectTransform* old = RemovePage(PageCount() - 1)) GetWorld().Destroy(old->GetObject());
    const int perPage = packageWidth * packageHeight;
    if (perPage <= 0 || !Content()) return;
    // Rounds up: with 12 a page, 24 levels need 2 pages and 25 need 3. LayoutGrid fills the last
    // page too, so indices 25 to 35 are also reported, and the listener must clear their flag to
    // hide them.
    const int pageCount = (levelCount + perPage - 1) / perPage;
    const engine::Rect view = ViewBounds();
    for (int p = 0; p < pageCount; ++p) {
        engine::RectTransform& page = engine::MakeRect(Content()->GetObject(), "Page" + std::to_string(p));
        // Sized before it is added, because AddPage spaces the next page by this one's width.
        page.SetSizeDelta({view.width, view.height});
        AddPage(page);
        (pageLayout ? pageLayout : Layout(LayoutGrid))(*this, page.GetObject());
    }
    engine::Object* receiver = listener.Get();
    for (int p = 0; p < pageCount; ++p) {
        engine::RectTransform* page = Page(p);
        if (!page) continue;
        if (receiver)
            receiver->Send("OnUpdatePage", engine::Params{GetObject().Ref(), page->GetObject().Ref(), p},
                           engine::Delivery::Optional);
        const auto views = LevelViews(p);
        for (size_t j = 0; j < views.size(); ++j) {
            // A fresh flag for each view, shared so that the listener's write is seen here;
            // without a listener every view is shown.
            auto enable = std::make_shared<bool>(true);
            if (receiver)
                receiver->Send(
                    "OnUpdateLevel",
                    engine::Params{GetObject().Ref(), views[j]->Ref(), p, p * perPage + static_cast<int>(j), enable},
                    engine::Delivery::Optional);
            views[j]->SetActive(*enable);
        }
    }
    SetCurrentIndex(0);
}
