// WachtendePost: a Post for the window.  It sends through another Post on a worker thread of
// its own while the GUI thread waits in a local event loop, so the window stays painted and
// its timers run.  Meanwhile the wait cursor shows and every click, key, wheel turn and touch
// is dropped: input held back and delivered after the send would land on whatever lies under
// the pointer by then (the contact panel has closed: a colour tile, a mode button).
#pragma once

#include "poorten.h"

namespace tintavo {

class WachtendePost final : public Post {
public:
    // `post` must outlive this object; its Verzend runs on another thread, one at a time.
    explicit WachtendePost(Post& post) : m_post(post) {}

    // Called on the GUI thread of a running application: waits as described above.
    // Elsewhere (another thread, no application yet) it simply calls the wrapped Post.
    bool Verzend(const Bericht& bericht) override;

private:
    Post& m_post;
};

} // namespace tintavo
