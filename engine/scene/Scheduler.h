// Steps the actions, updates and timers of all nodes, and keeps removed nodes to the end of the frame.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Scheduler {
public:
    void advance(double seconds);
    // Of every node there is, in the tree or not.
    void stopAllActions();
    void stopAllTimers();

    void keepToEndOfFrame(Ref<Node> node) { removed_.push_back(std::move(node)); }
    void releaseRemoved();

private:
    friend class Node;

    // Nodes in the order they joined. They may join and leave while it is being walked.
    class Roster {
    public:
        explicit Roster(int Node::*slot) : slot_(slot) {}

        void add(Node& node);
        void remove(Node& node);
        // Those that join meanwhile are not visited.
        template <class Visit>
        void forEach(Visit visit);
        void closeGaps();

    private:
        int Node::*slot_;
        std::vector<Node*> nodes_;
    };

    void forget(Node& node);

    Roster acting_{&Node::actionSlot_};
    Roster updating_{&Node::updateSlot_};
    Roster timing_{&Node::timerSlot_};
    // What is started during a step waits for the next one.
    uint64_t step_ = 0;
    // One node's actions or timers while they run. Kept, so that a steady frame allocates nothing.
    std::vector<std::shared_ptr<RunningAction>> actionsInHand_;
    std::vector<std::shared_ptr<Timer>> timersInHand_;
    std::vector<Ref<Node>> removed_;
};

inline Scheduler& scheduler() {
    return processWide<Scheduler>();
}

}  // namespace engine
