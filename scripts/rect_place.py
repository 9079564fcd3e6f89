"""Content stores a rect's local position, while layouts are easier to write with anchored
positions (offsets from the point the anchors give). `place` turns the one into the other."""


def place(node, parent_size=(1280.0, 720.0), parent_pivot=(0.5, 0.5)):
    """Each rect written with an anchored position becomes the local position its anchors give
    inside its parent's authored size (the engine's defaults where a field is missing), so the
    offset is kept when the parent is resized at run time."""
    fields = {}
    for component in node.get("components", []):
        if component["type"] == "RectTransform":
            fields = component.setdefault("fields", {})
    a_min = fields.get("anchorMin", [0.5, 0.5])
    a_max = fields.get("anchorMax", [0.5, 0.5])
    pivot = fields.get("pivot", [0.5, 0.5])
    delta = fields.get("sizeDelta", [100, 100])
    size = tuple(parent_size[i] * (a_max[i] - a_min[i]) + delta[i] for i in range(2))
    if "anchoredPosition" in fields:
        anchored = fields.pop("anchoredPosition")
        local = [-parent_pivot[i] * parent_size[i] + parent_size[i] * (a_min[i] + (a_max[i] - a_min[i]) * pivot[i]) +
                 anchored[i] for i in range(2)]
        node["transform"] = {"position": [round(local[0], 3), round(local[1], 3), 0]}
    for child in node.get("children", []):
        place(child, size, tuple(pivot))
