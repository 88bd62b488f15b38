# The page base and the suggestion-list pair.
