# The contact info page.
