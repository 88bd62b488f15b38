# Tests: PageBase
