# Listens on the accessibility bus for what a screen reader follows, and
# drops it: its being registered is what makes an application's bridge send
# these events at all. Prints "listening" once registered.
import pyatspi

EVENTS = [
    "focus:",
    "object:state-changed",
    "object:children-changed",
    "object:property-change",
    "object:visible-data-changed",
    "object:text-changed",
    "window:",
]


def drop(event):
    # Asks what Orca asks of each event's object, so the application answers
    # for it as it would to a screen reader.
    try:
        source = event.source
        if source is not None:
            source.name
            source.getRole()
            source.getState()
    except Exception:
        pass


pyatspi.Registry.registerEventListener(drop, *EVENTS)
print("listening", flush=True)
pyatspi.Registry.start()
