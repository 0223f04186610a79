// The embedded browser: its window's place, the hidden scroll bar, and navigation on local pages.
#include <gmock/gmock.h>

#include <QWebEngineSettings>
#include <QWebEngineView>
#include <fstream>

#include "media_fixture.h"
#include "runtime/media/media_browser.h"
#include "script/token_kind.h"

namespace {

class Browsers : public MediaFixture {
protected:
    // The pages are written after loading; they only need to exist once a browser loads them at
    // its first Show.
    void SetUp() override {
        MediaFixture::SetUp();
        LoadPlaying(
            Script("<SCENE NAME = \"s1\">\n"
                   "<BROWSER NAME = \"web\" SOURCE = \"$MEDIA/a.html\" POSITION = 2, 3 SIZE = 30, 20>\n"
                   "<BROWSER NAME = \"bar\" SOURCE = \"$MEDIA/a.html\" SCROLL = ON>",
                   "SCENE(s1) WAIT"),
            {});
        for (const std::string name : {"a", "b"})
            std::ofstream(MediaPath(name + ".html")) << "<html><body>" << name << "</body></html>";
    }

    // Waits until the browser has finished loading the named file of the media folder.
    bool ShowsPage(MediaBrowser& browser, const std::string& name) {
        QWebEngineView* view = browser.Window()->View();
        // A new Show can bring a new view, so the loadFinished connection is remade whenever the
        // view differs from the watched one.
        if (view != watched_) {
            watched_ = view;
            // The view is the connection's context, so the connection ends with the view. Failed
            // loads record nothing.
            QObject::connect(view, &QWebEngineView::loadFinished, view, [this, view](bool ok) {
                if (ok) loaded_ = view->url();
            });
        }
        const QUrl wanted = QUrl::fromLocalFile(QString::fromStdString(MediaPath(name + ".html")));
        const bool ok = media_test::WaitUntil([&] { return loaded_ == wanted; });
        // Clearing makes the next call wait for a fresh load; otherwise going back to a page
        // already recorded would match at once.
        loaded_.clear();
        return ok;
    }

private:
    QWebEngineView* watched_ = nullptr;
    QUrl loaded_;
};

TEST_F(Browsers, TheWindowCoversTheDisplayedRectangleWithTheViewsEdgesOutOfSight) {
    auto& web = Object<MediaBrowser>("web");
    auto& bar = Object<MediaBrowser>("bar");
    web.Show();
    bar.Show();
    ASSERT_NE(web.Window(), nullptr);
    // POSITION 2, 3 plus the view's client origin (100, 50) gives (102, 53); SIZE 30, 20 is kept.
    EXPECT_EQ(web.Window()->geometry(), QRect(102, 53, 30, 20));  // the view's client origin is (100, 50)
    // The page view starts two pixels above and left of the window and reaches past it, so its
    // edges are clipped out of sight.
    EXPECT_EQ(web.Window()->View()->geometry(), QRect(-2, -2, 50, 24));
    EXPECT_FALSE(web.Window()->View()->settings()->testAttribute(QWebEngineSettings::ShowScrollBars));
    EXPECT_EQ(bar.Window()->View()->geometry(), QRect(-2, -2, 324, 244));
    EXPECT_TRUE(bar.Window()->View()->settings()->testAttribute(QWebEngineSettings::ShowScrollBars));
    EXPECT_TRUE(web.Window()->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(web.Window()->parentWidget(), widget.get());

    // Hide gives back no rectangle and destroys the window, so a later Show builds a new one.
    EXPECT_EQ(web.Hide(), std::nullopt);
    EXPECT_EQ(web.Window(), nullptr);
}

TEST_F(Browsers, ALocalPageNavigatesGoesBackForwardAndHome) {
    auto& web = Object<MediaBrowser>("web");
    // Navigate does not create a window; the first Show still loads the SOURCE page, a.html.
    web.Navigate(MediaPath("b.html"));  // nothing to navigate before the first Show
    EXPECT_EQ(web.Window(), nullptr);
    web.Show();
    ASSERT_TRUE(ShowsPage(web, "a"));
    web.Navigate(MediaPath("b.html"));
    ASSERT_TRUE(ShowsPage(web, "b"));
    web.BrowserCommand(Kind::DoBrowserBack);
    EXPECT_TRUE(ShowsPage(web, "a"));
    web.BrowserCommand(Kind::DoBrowserForward);
    EXPECT_TRUE(ShowsPage(web, "b"));
    // Home returns to the SOURCE page, a.html.
    web.BrowserCommand(Kind::DoBrowserHome);
    EXPECT_TRUE(ShowsPage(web, "a"));
}

}  // namespace
