// The word duel for a parent and a child on one upright tablet. The parent plays from the top edge, the
// child from the bottom. The root holds the issue, the background and the back button; its two children are
// the ready screen, which waits for both players and counts down, and the board, where the race is run.
// A replay passes through a relay scene that builds a new root for the same issue.
#pragma once

#include "Game/wordDuel/DuelIssue.h"
#include "Game/wordDuel/DuelLook.h"
#include "common/Current.h"
#include "common/SceneAssets.h"

namespace game::wordDuel {

class DuelBoard;

// Unloads the sheets that the root, the ready screen and the board share.
void dropSheets(SceneAssets& assets, const GameFiles& files);

class DuelRoot : public Layer {
public:
    const DuelLook& look() const { return look_; }
    const Issue& issue() const { return issue_; }
    const GameFiles& files() const { return look_.files; }

    // The ready screen has counted down: the board starts.
    virtual void goToFightLayer();
    // The back button.
    virtual void fanHuiCallBack();

    // Stops everything the duel has running: a screen that is leaving shows nothing more.
    void halt();
    // Whether the root hears the back key while the ready screen is up; otherwise the ready screen does.
    virtual bool takesBackKey() const { return true; }

protected:
    explicit DuelRoot(const DuelLook& look) : look_(look) {}
    bool init() override;
    void onEnterFinished() override;
    void onBackKey() override { leave(); }

    // Reads the issue's word list into the root.
    void jieXi();
    virtual Ref<Layer> makeReady() = 0;
    virtual Ref<DuelBoard> makeBoard() = 0;
    // Before the issue file is read.
    virtual void readTitleDefault() {}
    void leave();
    // Unloads the shared sheets, and silences and stops the duel.
    void unloadAndStop();

    SceneAssets assets_;
    Issue issue_;
    Ref<Menu> backMenu_;

private:
    const DuelLook& look_;
};

// The first duel.
class zongLayer : public DuelRoot {
public:
    zongLayer() : DuelRoot(kFirstLook) {}
    static Ref<Scene> scene(int issue);
    // The live root, or a new one; null when its set-up fails.
    static Ref<zongLayer> shareZongLayer();

    void fanHuiCallBack() override;

private:
    Ref<Layer> makeReady() override;
    Ref<DuelBoard> makeBoard() override;

    Current<zongLayer> current_{this};
};

// The relay of a replay: it opens the duel afresh once it is on screen.
class zhongJianLayer : public Layer {
public:
    static Ref<Scene> scene() { return sceneOf<zhongJianLayer>(); }

private:
    bool init() override;
    void onEnterFinished() override;
    void onBackKey() override;
};

}  // namespace game::wordDuel

namespace game {
using wordDuel::zhongJianLayer;
using wordDuel::zongLayer;
}  // namespace game
