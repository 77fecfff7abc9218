/*
 * Dispatches events to listeners that each append a letter to one string, so that the string shows
 * who was called and in which order. Add registers such a listener on the fixture's target, and
 * CallsOf clears the string, dispatches and returns it. An event object keeps its state between
 * dispatches, which several tests rely on.
 */
#include "tests/dom/Host.h"

using namespace DOM;

namespace {

class Listener : public EventListenerImpl {
public:
    explicit Listener(std::function<void(Event&)> handle) : m_handle(std::move(handle)) {}
    void handleEvent(const RefPointer<Event>& event) override { m_handle(*event); }

private:
    std::function<void(Event&)> m_handle;
};

class EventTest : public Host {
protected:
    /// Adds a listener for "e" that notes its letter, and then does the rest.
    RefPointer<EventListener> Add(
        char letter, const std::function<void(Event&)>& rest = [](Event&) {}) {
        // The letter and the function are copied into the listener, so a temporary passed to Add
        // may go away. The fixture is captured as a pointer and must outlive the calls.
        RefPointer<EventListener> listener(new Listener([=, this](Event& event) {
            calls += letter;
            rest(event);
        }));
        target.addEventListener(L"e", listener, false);
        return listener;
    }

    static RefPointer<Event> NewEvent(const std::wstring& type = L"e") {
        return RefPointer<Event>(new EventImpl(type));
    }

    std::string CallsOf(const RefPointer<Event>& event) {
        calls.clear();
        target.dispatchEvent(event);
        return calls;
    }

    EventTargetImpl target;
    std::string calls;
};

TEST_F(EventTest, CallsTheListenersOfTheTypeInOrderUntilTheyAreRemoved) {
    const auto a = Add('a');
    Add('b');
    target.addEventListener(L"e", a, true);
    target.addEventListener(L"e", nullptr, false);
    target.addEventListener(L"other", a, false);
    target.addEventListener(L"e", a, false);
    // Adding a listener again does not merge the entries: a, b, a with true and a again give
    // "abaa". The null listener adds no call.
    EXPECT_EQ(CallsOf(NewEvent()), "abaa");

    // One removal drops two of the three entries of a for this type. The call that is left comes
    // after b, and the entry for "other" stays.
    target.removeEventListener(L"e", a, false);
    EXPECT_EQ(CallsOf(NewEvent()), "ba");
    EXPECT_EQ(CallsOf(NewEvent(L"other")), "a");
}

TEST_F(EventTest, AStoppedEventStillReachesItsFirstListener) {
    Add('a');
    Add('b', [](Event& event) { event.stopPropagation(); });
    Add('c');
    const auto event = NewEvent();
    EXPECT_EQ(CallsOf(event), "ab");
    // The event is still stopped from the first dispatch, and that takes effect after a listener
    // has run, so a is called and b is not.
    EXPECT_EQ(CallsOf(event), "a");
}

TEST_F(EventTest, DispatchReturnsWhetherTheDefaultWasPrevented) {
    Add('a', [](Event& event) { event.preventDefault(); });
    const auto event = NewEvent();
    // True means that the default was prevented. This event is not cancelable yet, so the
    // listener's preventDefault has no effect and the result is false.
    EXPECT_FALSE(target.dispatchEvent(event));
    EXPECT_FALSE(document->dispatchEvent(event));

    event->initEvent(L"e", false, true);
    EXPECT_TRUE(target.dispatchEvent(event));
    event->initEvent(L"e", false, false);
    // The document has no listener here. The result comes from the event, which stays marked as
    // prevented through the second initEvent.
    EXPECT_TRUE(document->dispatchEvent(event));
}

TEST_F(EventTest, ListenersMayChangeTheListDuringADispatch) {
    RefPointer<EventListener> once;
    once = Add('a', [&](Event&) {
        // The exchange empties the variable and passes the listener on as a temporary, which holds
        // a reference until the removal returns.
        target.removeEventListener(L"e", std::exchange(once, nullptr), false);
        Add('c');
    });
    Add('b');
    // The removal does not make the running dispatch skip b, and c, added meanwhile, waits for the
    // next dispatch.
    EXPECT_EQ(CallsOf(NewEvent()), "ab");
    EXPECT_EQ(CallsOf(NewEvent()), "bc");
}

TEST_F(EventTest, AnEventNeedsAType) {
    const auto isUnspecifiedType = testing::Throws<EventException>(
        testing::AllOf(testing::Field(&EventException::code, 0), testing::Property(&EventException::GetCode, -96000),
                       testing::Property(&EventException::what, testing::StrEq("DOM Error"))));
    for (EventTarget* const receiver : std::initializer_list<EventTarget*>{&target, document.Get()}) {
        EXPECT_THAT([&] { receiver->dispatchEvent(nullptr); }, isUnspecifiedType);
        EXPECT_THAT([&] { receiver->dispatchEvent(RefPointer<Event>(new EventImpl)); }, isUnspecifiedType);
    }
}

}  // namespace
