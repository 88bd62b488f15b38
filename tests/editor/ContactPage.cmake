# Tests: ContactPage
