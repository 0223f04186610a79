/*
 * Builds the playing kind of each media object for the document's loader. Only animations and
 * sounds receive the interpreter pointer, so they share one media command layer; when it is null,
 * that is the process's current layer. Browsers, pages and programs are built without it.
 */
#include "runtime/media/playing_media_maker.h"

#include "runtime/media/media_animation.h"
#include "runtime/media/media_browser.h"
#include "runtime/media/media_page.h"
#include "runtime/media/media_program.h"
#include "runtime/media/media_sound.h"
#include "runtime/objects/vanimation.h"
#include "runtime/objects/vbrowser.h"
#include "runtime/objects/vpage.h"
#include "runtime/objects/vprogram.h"

std::unique_ptr<CVAnimation> PlayingMediaMaker::MakeAnimation() {
    return std::make_unique<MediaAnimation>(interpreter_);
}

std::unique_ptr<CVSound> PlayingMediaMaker::MakeSound() { return std::make_unique<MediaSound>(interpreter_); }

std::unique_ptr<CVBrowser> PlayingMediaMaker::MakeBrowser() { return std::make_unique<MediaBrowser>(); }

std::unique_ptr<CVPage> PlayingMediaMaker::MakePage() { return std::make_unique<MediaPage>(); }

std::unique_ptr<CVProgram> PlayingMediaMaker::MakeProgram() { return std::make_unique<MediaProgram>(); }
