"""The menus' own pieces: the page dots under the level list's title, and the heart of the menu bar."""


def dot(on):
    """A round bead: cream and sunken for another page, a raised golden one for the page shown."""
    size = 48
    if on:
        body = ('<defs><radialGradient id="g" cx="0.4" cy="0.35" r="0.7">'
                '<stop offset="0" stop-color="#fff6b0"/><stop offset="0.55" stop-color="#ffc62a"/>'
                '<stop offset="1" stop-color="#d78a00"/></radialGradient></defs>'
                '<circle cx="24" cy="26" r="20" fill="#7f2706" opacity="0.35"/>'
                '<circle cx="24" cy="24" r="20" fill="url(#g)" stroke="#9a5800" stroke-width="3"/>'
                '<ellipse cx="19" cy="16" rx="8" ry="5" fill="#ffffff" opacity="0.7"/>')
    else:
        body = ('<circle cx="24" cy="24" r="14" fill="#fff6e0" stroke="#b48a5a" stroke-width="3"/>'
                '<circle cx="24" cy="26" r="8" fill="#e8d8b8" opacity="0.8"/>')
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" viewBox="0 0 {size} {size}">{body}</svg>'


def heart():
    """A glossy red heart with a dark rim."""
    path = "M64,112 C30,88 10,68 10,44 C10,26 24,14 40,14 C51,14 59,20 64,30 C69,20 77,14 88,14 C104,14 118,26 118,44 C118,68 98,88 64,112 Z"
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">'
            '<defs><linearGradient id="h" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="#ff8a8a"/><stop offset="0.5" stop-color="#f03a4a"/>'
            '<stop offset="1" stop-color="#b01628"/></linearGradient></defs>'
            f'<path d="{path}" fill="#6a0a14" transform="translate(0 4)" opacity="0.35"/>'
            f'<path d="{path}" fill="url(#h)" stroke="#7a0c18" stroke-width="6" stroke-linejoin="round"/>'
            '<ellipse cx="40" cy="38" rx="15" ry="10" fill="#ffffff" opacity="0.65" transform="rotate(-30 40 38)"/>'
            '</svg>')


def sprites():
    yield "Dot", dot(False)
    yield "DotOn", dot(True)
    yield "Heart", heart()
