// The empty picture bundle: linked in place of the real one, it registers no
// resource, so every picture the game asks for is missing.
