# Tests: Controls
